// Plan symbols of lighting instruments. Every instrument is drawn at about
// its real size in inches, seen from above, with the lens toward negative Y
// (the top of the symbol) and the insertion point near its hanging point.
#include <string>
#include <vector>

#include "starter.h"
#include "symbolkit.h"

namespace starter {
namespace {

using B = SymbolBuilder;

// The accessories that go on the front of a profile spot, and the ones that
// go at its gate, each drawn only when the instrument carries it.
void ProfileAccessories(B& s, float front) {
    const float f = front;
    s.Rect({-5.0f, f - 1.6f}, {5.0f, f - 0.8f}, Accessory(1));   // colour frame
    s.Rect({5.0f, -0.2f}, {8.5f, 0.6f}, Accessory(2));           // gobo holder
    s.Line({-5.0f, f - 1.2f}, {-1.0f, f - 1.2f}, Accessory(4));  // donut
    s.Line({1.0f, f - 1.2f}, {5.0f, f - 1.2f}, Accessory(4));
    s.Poly({{-4.5f, f - 0.8f}, {-4.5f, f - 5.0f}, {4.5f, f - 3.0f}, {4.5f, f - 0.8f}}, false,
           Accessory(8));                                       // half hat
    s.Rect({-4.5f, f - 7.0f}, {4.5f, f - 0.8f}, Accessory(9));  // top hat
    s.Line({-5.0f, 0.3f}, {-8.5f, 0.3f}, Accessory(10));        // iris lever
    s.Circle({-9.3f, 0.3f}, 0.8f, Accessory(10));
    s.Rect({-7.0f, f - 4.5f}, {7.0f, f - 0.8f}, Accessory(14));  // colour scroller
    s.Circle({-5.5f, f - 2.65f}, 1.0f, Accessory(14));
    s.Circle({5.5f, f - 2.65f}, 1.0f, Accessory(14));
    s.Line({-4.0f, f - 2.65f}, {4.0f, f - 2.65f}, Accessory(14));
    s.Rect({5.0f, -1.2f}, {9.0f, 1.8f}, Accessory(27));  // gobo rotator
    s.Circle({7.0f, 0.3f}, 1.2f, Accessory(27));
    s.Rect({5.0f, -2.2f}, {10.0f, 2.8f}, Accessory(28));  // dual rotator
    s.Circle({7.5f, -0.8f}, 1.1f, Accessory(28));
    s.Circle({7.5f, 1.8f}, 1.1f, Accessory(28));
    s.Line({-0.8f, 9.0f}, {0.8f, 9.0f}, Accessory(18));  // safety chain
}

// Barn doors on a lens of half width w at `front`: the frame, the two side
// leaves opened out and the top and bottom leaves seen edge on.
void BarnDoors(B& s, float front, float w) {
    const float f = front;
    s.Rect({-w - 0.5f, f - 1.2f}, {w + 0.5f, f - 0.4f}, Accessory(5));
    s.Line({-w - 0.5f, f - 1.2f}, {-w - 4.5f, f - 7.5f}, Accessory(5));
    s.Line({w + 0.5f, f - 1.2f}, {w + 4.5f, f - 7.5f}, Accessory(5));
    s.Line({-w, f - 1.2f}, {-w + 1.0f, f - 6.0f}, Accessory(5));
    s.Line({w, f - 1.2f}, {w - 1.0f, f - 6.0f}, Accessory(5));
    s.Line({-w + 1.0f, f - 6.0f}, {w - 1.0f, f - 6.0f}, Accessory(5));
}

// A front colour frame and scroller for washes.
void WashAccessories(B& s, float front, float w) {
    const float f = front;
    s.Rect({-w - 0.5f, f - 1.8f}, {w + 0.5f, f - 1.0f}, Accessory(1));
    s.Rect({-w - 2.0f, f - 5.5f}, {w + 2.0f, f - 1.0f}, Accessory(14));
    s.Line({-w, f - 3.25f}, {w, f - 3.25f}, Accessory(14));
    s.Rect({-w - 0.5f, f - 6.0f}, {w + 0.5f, f - 1.0f}, Accessory(9));
}

// An ellipsoidal reflector spot: the rounded reflector housing, the gate
// with its shutter handles and a lens tube whose length grows as the beam
// narrows, so that the angles read apart on the plot.
SymbolDefinition Ellipsoidal(const std::string& name, const std::string& what, float tube,
                             bool zoom, bool led) {
    B s(name, led ? "ELLIPSOIDAL LED" : "ELLIPSOIDAL", what);
    const float front = -1.5f - tube;
    if (led) {
        s.Rect({-6.0f, 2.0f}, {6.0f, 10.0f});
        for (float y = 4.0f; y <= 9.0f; y += 1.5f)
            s.Line({-5.0f, y}, {5.0f, y}, Detail());  // heat sink fins
    } else {
        std::vector<Pt> housing = {{-6.0f, 2.0f}, {6.0f, 2.0f}, {6.0f, 6.0f}};
        for (int i = 1; i < 8; ++i) {
            const float t = static_cast<float>(i) / 8.0f;
            const float x = 6.0f - 12.0f * t;
            const float y = 6.0f + 4.0f * (1.0f - (x / 6.0f) * (x / 6.0f));
            housing.push_back({x, y});
        }
        housing.push_back({-6.0f, 6.0f});
        s.Poly(housing, true);
    }
    s.Rect({-5.0f, -1.5f}, {5.0f, 2.0f});
    s.Rect({-4.0f, front}, {4.0f, -1.5f});
    s.Rect({-4.6f, front - 0.8f}, {4.6f, front});
    for (float y : {-0.8f, 1.2f}) {  // shutter handles
        s.Line({5.0f, y}, {6.5f, y}, Detail());
        s.Line({-5.0f, y}, {-6.5f, y}, Detail());
    }
    if (zoom) {
        const float mid = (front - 1.5f) / 2.0f;
        s.Line({-4.0f, mid}, {4.0f, mid}, Detail());
        s.Rect({4.0f, mid - 2.0f}, {5.5f, mid - 0.5f}, Detail());
        s.Rect({-5.5f, mid + 0.5f}, {-4.0f, mid + 2.0f}, Detail());
    }
    ProfileAccessories(s, front);
    s.InstrumentLabels(front - 0.8f, 10.0f, 8.5f);  // clear of the iris lever
    return s.Build();
}

// A lens wash (fresnel or plano-convex): a square housing, a rear cap and
// the lens: stepped for a fresnel, a plain curve for a PC.
SymbolDefinition LensWash(const std::string& name, const std::string& lib, const std::string& what,
                          float w, bool fresnel) {
    B s(name, lib, what);
    const float front = -w;
    const float rear = w + 1.0f;
    s.Rect({-w, front}, {w, rear});
    s.Rect({-w * 0.6f, rear}, {w * 0.6f, rear + 1.5f});
    s.Rect({-1.0f, rear + 1.5f}, {1.0f, rear + 3.0f}, Detail());  // focus knob
    const float lw = w - 0.5f;
    if (fresnel) {
        s.Poly({{-lw, front},
                {-lw, front - 0.8f},
                {-lw * 0.55f, front - 0.8f},
                {-lw * 0.55f, front - 1.6f},
                {lw * 0.55f, front - 1.6f},
                {lw * 0.55f, front - 0.8f},
                {lw, front - 0.8f},
                {lw, front}},
               false);
        s.Line({-lw * 0.55f, front - 0.8f}, {lw * 0.55f, front - 0.8f}, Detail());
    } else {
        s.ArcPoly({0.0f, front}, lw, 2.0f, 180.0f, 360.0f, 12);
    }
    s.Line({-w, front + 1.5f}, {w, front + 1.5f}, Detail());  // frame runners
    BarnDoors(s, front - (fresnel ? 1.6f : 2.0f), w);
    s.Rect({-w - 0.5f, front - 3.0f}, {w + 0.5f, front - 2.2f}, Accessory(1));
    s.Rect({-w - 1.5f, front - 7.0f}, {w + 1.5f, front - 2.2f}, Accessory(14));
    s.InstrumentLabels(front - 2.0f, rear + 1.5f, w);
    return s.Build();
}

// A PAR can: a long cylinder narrowing to the lamp socket at the back, with
// the lamp's face inside the front rim.
SymbolDefinition ParCan(const std::string& name, const std::string& what, float r, float len) {
    B s(name, "PAR", what);
    const float front = -len * 0.45f;
    const float rear = len * 0.55f;
    s.Poly({{-r - 0.3f, front},
            {r + 0.3f, front},
            {r, rear - 4.0f},
            {r * 0.55f, rear},
            {-r * 0.55f, rear},
            {-r, rear - 4.0f}},
           true);
    s.Line({-r + 0.5f, front + 1.5f}, {r - 0.5f, front + 1.5f}, Detail());
    s.ArcPoly({0.0f, front + 1.5f}, r - 0.5f, 1.2f, 180.0f, 360.0f, 10, Detail());
    s.Rect({-1.5f, rear}, {1.5f, rear + 1.5f});
    s.Line({-r, 0.0f}, {-r - 1.5f, 0.0f}, Detail());  // yoke bolts
    s.Line({r, 0.0f}, {r + 1.5f, 0.0f}, Detail());
    BarnDoors(s, front, r);
    WashAccessories(s, front, r);
    s.InstrumentLabels(front - 1.0f, rear + 1.5f, r);
    return s.Build();
}

// An LED PAR: a short finned body with a row of emitters behind the lens.
SymbolDefinition LedPar(const std::string& name, const std::string& what, float w) {
    B s(name, "PAR LED", what);
    const float front = -w * 0.7f;
    const float rear = w * 0.9f;
    s.Rect({-w, front}, {w, rear});
    s.Line({-w + 0.5f, front + 1.2f}, {w - 0.5f, front + 1.2f}, Detail());
    const int emitters = w > 5.5f ? 5 : 4;
    const float pitch = (2.0f * w - 2.0f) / static_cast<float>(emitters);
    for (int i = 0; i < emitters; ++i)
        s.Circle({-w + 1.0f + pitch * (static_cast<float>(i) + 0.5f), front + 2.6f}, 0.6f,
                 Detail());
    for (float y = rear - 3.0f; y < rear; y += 1.0f)
        s.Line({-w + 1.0f, y}, {w - 1.0f, y}, Detail());
    s.Line({-w, 0.0f}, {-w - 1.5f, 0.0f}, Detail());
    s.Line({w, 0.0f}, {w + 1.5f, 0.0f}, Detail());
    BarnDoors(s, front, w);
    s.Rect({-w - 0.5f, front - 1.8f}, {w + 0.5f, front - 1.0f}, Accessory(1));
    s.Rect({-w - 0.5f, front - 6.0f}, {w + 0.5f, front - 1.0f}, Accessory(9));
    s.InstrumentLabels(front - 1.0f, rear, w);
    return s.Build();
}

// A flood or cyc light of `cells` side by side: each cell a wide box with
// the curve of its asymmetric reflector and a front glass.
SymbolDefinition CycLight(const std::string& name, const std::string& lib, const std::string& what,
                          int cells, bool led) {
    B s(name, lib, what);
    const float cw = 14.0f;
    const float left = -cw * static_cast<float>(cells) / 2.0f;
    s.Rect({left, -5.0f}, {-left, 4.0f});
    for (int c = 0; c < cells; ++c) {
        const float x0 = left + cw * static_cast<float>(c);
        if (c > 0) s.Line({x0, -5.0f}, {x0, 4.0f});
        if (led) {
            for (int i = 0; i < 4; ++i)
                s.Circle({x0 + 2.5f + 3.0f * static_cast<float>(i), -2.8f}, 0.7f, Detail());
        } else {
            s.ArcPoly({x0 + cw, 4.0f}, cw - 1.0f, 8.0f, 180.0f, 270.0f, 8, Detail());
        }
        s.Line({x0 + 0.5f, -4.0f}, {x0 + cw - 0.5f, -4.0f}, Detail());
        s.Rect({x0 + 0.5f, -6.4f}, {x0 + cw - 0.5f, -5.6f}, Accessory(1));
    }
    s.Line({left, 0.0f}, {left - 1.5f, 0.0f}, Detail());
    s.Line({-left, 0.0f}, {-left + 1.5f, 0.0f}, Detail());
    s.InstrumentLabels(-6.0f, 4.0f, -left,
                       cells > 1 ? B::LabelLayout::Rows : B::LabelLayout::Sides);
    return s.Build();
}

// A flood: a deep box with the outline of its reflector.
SymbolDefinition Flood(const std::string& name, const std::string& what) {
    B s(name, "FLOOD", what);
    s.Rect({-8.0f, -5.0f}, {8.0f, 5.0f});
    s.ArcPoly({0.0f, -4.0f}, 7.0f, 8.0f, 0.0f, 180.0f, 12, Detail());
    s.Line({-7.5f, -4.0f}, {7.5f, -4.0f}, Detail());
    s.Line({-8.0f, 0.0f}, {-9.5f, 0.0f}, Detail());
    s.Line({8.0f, 0.0f}, {9.5f, 0.0f}, Detail());
    s.Rect({-8.5f, -6.5f}, {8.5f, -5.5f}, Accessory(1));
    BarnDoors(s, -5.0f, 8.0f);
    s.InstrumentLabels(-6.0f, 5.0f, 8.0f);
    return s.Build();
}

// A scoop: the round reflector bowl with its socket behind.
SymbolDefinition Scoop(const std::string& name, const std::string& what, float r) {
    B s(name, "SCOOP", what);
    s.Circle({0.0f, 0.0f}, r);
    s.Line({-r, 0.0f}, {r, 0.0f}, Detail());
    s.Rect({-1.5f, r}, {1.5f, r + 2.5f});
    s.Rect({-r - 0.5f, -1.0f}, {r + 0.5f, 0.0f}, Accessory(1));
    s.InstrumentLabels(-r, r + 2.5f, r);
    return s.Build();
}

// A strip light: a long trough of `cells` compartments, one lamp each.
SymbolDefinition Strip(const std::string& name, const std::string& lib, const std::string& what,
                       int cells, float pitch, float depth, bool led) {
    B s(name, lib, what);
    const float half = pitch * static_cast<float>(cells) / 2.0f;
    s.Rect({-half, -depth / 2.0f}, {half, depth / 2.0f});
    for (int c = 0; c < cells; ++c) {
        const float x0 = -half + pitch * static_cast<float>(c);
        if (c > 0 && !led) s.Line({x0, -depth / 2.0f}, {x0, depth / 2.0f}, Detail());
        s.Circle({x0 + pitch / 2.0f, 0.0f}, led ? 0.6f : pitch * 0.35f, Detail());
    }
    s.Line({-half, 0.0f}, {-half - 2.0f, 0.0f}, Detail());
    s.Line({half, 0.0f}, {half + 2.0f, 0.0f}, Detail());
    s.Rect({-half, -depth / 2.0f - 1.0f}, {half, -depth / 2.0f}, Accessory(1));
    s.InstrumentLabels(-depth / 2.0f, depth / 2.0f, half, B::LabelLayout::Rows);
    return s.Build();
}

// A follow spot: the lamp house, a long lens train and the operator's
// handles, on its stand.
SymbolDefinition FollowSpot(const std::string& name, const std::string& what, float len) {
    B s(name, "FOLLOW", what);
    const float front = -len * 0.6f;
    s.Rect({-8.0f, 6.0f}, {8.0f, len * 0.4f});
    s.Rect({-5.0f, front}, {5.0f, 6.0f});
    s.Rect({-6.0f, front - 1.5f}, {6.0f, front});
    s.Line({-5.0f, front * 0.3f}, {-9.0f, front * 0.3f}, Detail());  // iris lever
    s.Line({5.0f, front * 0.5f}, {9.0f, front * 0.5f}, Detail());    // colour boomerang
    s.Rect({9.0f, front * 0.5f - 3.0f}, {11.0f, front * 0.5f + 3.0f}, Detail());
    s.Line({-8.0f, len * 0.4f - 2.0f}, {-11.0f, len * 0.4f + 2.0f}, Detail());  // handles
    s.Line({8.0f, len * 0.4f - 2.0f}, {11.0f, len * 0.4f + 2.0f}, Detail());
    s.Circle({0.0f, 0.0f}, 14.0f, Dashed());              // the stand's footprint
    s.InstrumentLabels(front - 1.5f, len * 0.4f, 14.0f);  // clear of the stand
    return s.Build();
}

// A moving head seen from above: the base, the yoke arms and the round
// head with its optics: one lens (spot, profile, beam) or an array of
// emitters (wash).
enum class Optics { Spot, Profile, Beam, Wash, LedWash };
SymbolDefinition MovingHead(const std::string& name, const std::string& lib,
                            const std::string& what, Optics optics) {
    B s(name, lib, what);
    const float b = 10.0f;
    s.Rect({-b, -b}, {b, b});
    s.Rect({-b + 0.5f, -2.0f}, {-b + 2.5f, 2.0f}, Detail());
    s.Rect({b - 2.5f, -2.0f}, {b - 0.5f, 2.0f}, Detail());
    s.Circle({0.0f, 0.0f}, 7.0f);
    switch (optics) {
        case Optics::Spot:
            s.Circle({0.0f, 0.0f}, 4.0f, Detail());
            s.Circle({0.0f, 0.0f}, 1.0f, Detail());
            break;
        case Optics::Profile:
            s.Circle({0.0f, 0.0f}, 4.0f, Detail());
            for (int q = 0; q < 4; ++q) {
                const float d = 1.8f;
                const Pt a[4] = {{-d, -d}, {d, -d}, {d, d}, {-d, d}};
                s.Line(a[q], a[(q + 1) % 4], Detail());  // the shutters' square
            }
            break;
        case Optics::Beam:
            s.Circle({0.0f, 0.0f}, 2.5f, Detail());
            s.Line({-5.0f, 0.0f}, {-2.5f, 0.0f}, Detail());
            s.Line({2.5f, 0.0f}, {5.0f, 0.0f}, Detail());
            s.Line({0.0f, -5.0f}, {0.0f, -2.5f}, Detail());
            s.Line({0.0f, 2.5f}, {0.0f, 5.0f}, Detail());
            break;
        case Optics::Wash:
            s.Circle({0.0f, 0.0f}, 5.0f, Detail());
            s.Ellipse({0.0f, 0.0f}, 5.0f, 0.4f, Detail());
            break;
        case Optics::LedWash:
            s.Circle({0.0f, 0.0f}, 1.3f, Detail());
            for (int i = 0; i < 6; ++i) {
                static const Pt ring[6] = {{3.2f, 0.0f},  {1.6f, 2.77f},   {-1.6f, 2.77f},
                                           {-3.2f, 0.0f}, {-1.6f, -2.77f}, {1.6f, -2.77f}};
                s.Circle(ring[i], 1.3f, Detail());
            }
            break;
    }
    s.Line({-2.0f, -b}, {0.0f, -b - 2.0f}, Detail());  // front mark of the base
    s.Line({0.0f, -b - 2.0f}, {2.0f, -b}, Detail());
    s.Rect({-b, b}, {b, b + 1.5f}, Accessory(34));  // power supply
    s.InstrumentLabels(-b - 2.0f, b, b);
    return s.Build();
}

// A moving mirror (scanner): the long body and the mirror at its front,
// tilted on its motor.
SymbolDefinition MovingMirror(const std::string& name, const std::string& what) {
    B s(name, "MOVING MIRROR", what);
    s.Rect({-5.0f, -2.0f}, {5.0f, 24.0f});
    s.Poly({{-4.0f, -2.0f}, {4.0f, -2.0f}, {6.0f, -9.0f}, {-2.0f, -9.0f}}, true);
    s.Circle({0.0f, -5.5f}, 1.2f, Detail());
    for (float y = 19.0f; y <= 23.0f; y += 1.0f) s.Line({-4.0f, y}, {4.0f, y}, Detail());
    s.Rect({-3.5f, 0.0f}, {3.5f, 4.0f}, Detail());
    s.InstrumentLabels(-9.0f, 24.0f, 6.0f);
    return s.Build();
}

// A static LED wash: a square panel with its emitters in a grid.
SymbolDefinition LedPanel(const std::string& name, const std::string& what, int n, float pitch) {
    B s(name, "LED", what);
    const float h = pitch * static_cast<float>(n) / 2.0f + 1.0f;
    s.Rect({-h, -h}, {h, h});
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            s.Circle({-h + 1.0f + pitch * (static_cast<float>(i) + 0.5f),
                      -h + 1.0f + pitch * (static_cast<float>(j) + 0.5f)},
                     pitch * 0.3f, Detail());
    s.Line({-h, 0.0f}, {-h - 1.5f, 0.0f}, Detail());
    s.Line({h, 0.0f}, {h + 1.5f, 0.0f}, Detail());
    BarnDoors(s, -h, h);
    s.InstrumentLabels(-h - 1.0f, h, h);
    return s.Build();
}

}  // namespace

void AddInstrumentSymbols(std::vector<SymbolDefinition>& out) {
    struct Ers {
        const char* name;
        const char* what;
        float tube;
        bool zoom;
    };
    const Ers profiles[] = {
        {"Ellipsoidal 5deg", "Ellipsoidal reflector spot, 5 degree lens tube", 21.0f, false},
        {"Ellipsoidal 10deg", "Ellipsoidal reflector spot, 10 degree lens tube", 16.0f, false},
        {"Ellipsoidal 14deg", "Ellipsoidal reflector spot, 14 degree lens tube", 13.0f, false},
        {"Ellipsoidal 19deg", "Ellipsoidal reflector spot, 19 degree lens tube", 10.5f, false},
        {"Ellipsoidal 26deg", "Ellipsoidal reflector spot, 26 degree lens tube", 8.0f, false},
        {"Ellipsoidal 36deg", "Ellipsoidal reflector spot, 36 degree lens tube", 6.0f, false},
        {"Ellipsoidal 50deg", "Ellipsoidal reflector spot, 50 degree lens tube", 4.0f, false},
        {"Ellipsoidal Zoom 15-30", "Zoom ellipsoidal, 15 to 30 degrees", 12.0f, true},
        {"Ellipsoidal Zoom 25-50", "Zoom ellipsoidal, 25 to 50 degrees", 9.0f, true},
    };
    for (const Ers& e : profiles) out.push_back(Ellipsoidal(e.name, e.what, e.tube, e.zoom, false));
    out.push_back(Ellipsoidal("LED Ellipsoidal 26deg", "LED profile spot, 26 degree lens tube",
                              8.0f, false, true));
    out.push_back(Ellipsoidal("LED Ellipsoidal 36deg", "LED profile spot, 36 degree lens tube",
                              6.0f, false, true));
    out.push_back(LensWash("Fresnel 6in", "FRESNEL", "Fresnel, 6 inch lens", 5.0f, true));
    out.push_back(LensWash("Fresnel 8in", "FRESNEL", "Fresnel, 8 inch lens", 6.5f, true));
    out.push_back(LensWash("Fresnel 10in", "FRESNEL", "Fresnel, 10 inch lens", 8.0f, true));
    out.push_back(LensWash("LED Fresnel", "FRESNEL LED", "LED fresnel", 6.0f, true));
    out.push_back(
        LensWash("PC 6in", "PLANO/CONVEX", "Plano-convex spot, 6 inch lens", 5.0f, false));
    out.push_back(
        LensWash("PC 8in", "PLANO/CONVEX", "Plano-convex spot, 8 inch lens", 6.5f, false));
    out.push_back(ParCan("PAR 64", "PAR can for PAR 64 lamps", 4.5f, 18.0f));
    out.push_back(ParCan("PAR 56", "PAR can for PAR 56 lamps", 3.6f, 15.0f));
    out.push_back(ParCan("PAR 38", "PAR can for PAR 38 lamps", 2.6f, 11.0f));
    out.push_back(LedPar("LED PAR", "LED PAR, colour mixing", 5.0f));
    out.push_back(LedPar("LED PAR Large", "LED PAR, large body", 6.5f));
    out.push_back(Flood("Flood", "Open-faced flood"));
    out.push_back(CycLight("Cyc Light 1 Cell", "CYC", "Cyc light, one cell", 1, false));
    out.push_back(CycLight("Cyc Light 3 Cell", "CYC", "Cyc light, three cells", 3, false));
    out.push_back(CycLight("Cyc Light 4 Cell", "CYC", "Cyc light, four cells", 4, false));
    out.push_back(CycLight("LED Cyc Light", "CYC LED", "LED cyc light", 2, true));
    out.push_back(Scoop("Scoop 14in", "Scoop, 14 inch reflector", 7.0f));
    out.push_back(Scoop("Scoop 18in", "Scoop, 18 inch reflector", 9.0f));
    out.push_back(Strip("Strip Light 6ft", "STRIP", "Strip light, 6 feet, 12 lamps in 4 circuits",
                        12, 6.0f, 8.0f, false));
    out.push_back(Strip("Strip Light 8ft", "STRIP", "Strip light, 8 feet, 12 lamps in 4 circuits",
                        12, 8.0f, 9.0f, false));
    out.push_back(
        Strip("Ground Row 4 Cell", "STRIP", "Ground row, 4 cells", 4, 12.0f, 10.0f, false));
    out.push_back(Strip("LED Strip 4ft", "STRIP LED", "LED strip, 4 feet", 16, 3.0f, 4.0f, true));
    out.push_back(Strip("LED Strip 1m", "STRIP LED", "LED strip, 1 metre", 13, 3.0f, 4.0f, true));
    out.push_back(FollowSpot("Follow Spot", "Follow spot", 40.0f));
    out.push_back(FollowSpot("Follow Spot Long Throw", "Follow spot, long throw", 56.0f));
    out.push_back(MovingHead("Moving Head Spot", "MOVING HEAD", "Moving head spot", Optics::Spot));
    out.push_back(MovingHead("Moving Head Profile", "MOVING HEAD",
                             "Moving head profile with framing shutters", Optics::Profile));
    out.push_back(MovingHead("Moving Head Beam", "MOVING HEAD", "Moving head beam", Optics::Beam));
    out.push_back(MovingHead("Moving Head Wash", "MOVING HEAD", "Moving head wash", Optics::Wash));
    out.push_back(
        MovingHead("Moving Head LED Wash", "MOVING HEAD", "Moving head LED wash", Optics::LedWash));
    out.push_back(MovingMirror("Moving Mirror", "Moving mirror (scanner)"));
    out.push_back(LedPanel("LED Wash Panel", "LED wash panel", 3, 4.0f));
    out.push_back(LedPanel("LED Wash Large", "LED wash, large panel", 4, 4.0f));
}

}  // namespace starter
