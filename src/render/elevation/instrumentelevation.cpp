#include "render/elevation/instrumentelevation.h"

#include <cmath>

#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"

namespace {

template <class F>
void Try(F&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

float HangingOffset(const Instrument& unit, const FixtureType& type) {
    if (unit.HolderNumber == 0) return 0;
    float h0 = MeasureSystem == 1 ? type.YLENI : type.YLENM / 25.4f;
    if (h0 == 0) h0 = 12;
    return unit.Overhang != 0 ? -h0 : h0;
}

int32_t SymbolNamed(const std::string& graphic) {
    auto trim = [](std::string s) {
        const auto b = s.find_first_not_of(' ');
        if (b == std::string::npos) return std::string();
        return s.substr(b, s.find_last_not_of(' ') - b + 1);
    };
    const std::string wanted = trim(graphic);
    if (!SymbolLibrary.IsCreated()) return 0;
    for (int32_t s = 0; s <= SymbolLibrary.UBound(); ++s)
        if (trim(SymbolLibrary(s).Name) == wanted) return s;
    return 0;
}

}  // namespace

bool InstrumentElevationPlace(int32_t index, int16_t view, float& u, float& v) {
    const Instrument& unit = Instruments(index);
    const FixtureType& type = FixtureTypes(unit.Type.ToLong());
    const float mult = UnitsPerFoot;
    const float h = HangingOffset(unit, type);
    float x = unit.X, y = unit.Y;
    if (unit.HolderNumber == 0) {
        v = mult * unit.Trim;
    } else {
        const LightingPosition& pos = LightingPositions(unit.HolderNumber);
        const bool marker = unit.Orientation > 360;
        switch (pos.Type) {
        case 1:
        case 5:
            v = mult * pos.TrimL - h;
            if (!marker && pos.Roll > 0) {
                float rx = unit.X, ry = unit.Y;
                RotatePoint(pos.Orientation, pos.X, pos.Y, rx, ry);
                v += pos.X - rx + mult * pos.Length / 2;
                x = pos.X;
                y = pos.Y;
            }
            break;
        case 2:
        case 6:
            v = unit.Overhang != 0 ? mult * pos.TrimL + h : mult * pos.TrimL - pos.Height - h;
            break;
        case 3:
            v = mult * unit.Trim - (marker ? 0 : h);
            if (!marker) {
                x = pos.X;
                y = pos.Y;
            }
            break;
        case 4:
            v = mult * unit.Trim - (marker ? 0 : h);
            x = pos.SymbolX;
            y = pos.SymbolY;
            break;
        default:
            v = marker ? 0 : mult * pos.TrimL - h;
            break;
        }
    }
    u = view == -1 ? y : x;
    return true;
}

void DrawInstrumentElevation(int32_t index, int16_t view, Surface& picture) {
    float u = 0, v = 0;
    InstrumentElevationPlace(index, view, u, v);  // an error here goes to the redraw
    const Instrument& unit = Instruments(index);
    Try([&] {
        picture.SetDrawStyle(Surface::vbSolid);
        picture.SetDrawWidth(1);
    });
    if (unit.Orientation > 360) {
        Try([&] { picture.Line(-u - 6, -v - 6, -u + 6, -v + 6, {}, LineBox::B); });
        Try([&] { picture.Circle(-u, -v, 4.5f); });
    } else {
        Try([&] {
            picture.SetDrawMode(Surface::vbCopyPen);
            const FixtureType& type = FixtureTypes(unit.Type.ToLong());
            const SymbolDefinition& s = SymbolLibrary(SymbolNamed(type.Graphic));
            const float w = std::fabs(s.MinX) + std::fabs(s.MaxX);
            const float l = std::fabs(s.MinY) + std::fabs(s.MaxY);
            if (w <= 0 || l <= 0) return;  // no symbol: no body
            // yoke from the hanging point, body below it
            picture.Line(-u, -v, -u, -v + l * 0.25f);
            picture.Line(-u - w / 2, -v + l * 0.25f, -u + w / 2, -v + l * 1.25f, {}, LineBox::B);
        });
    }
    if (unit.BeamOn == -1) {
        Try([&] {
            const float uf = view == -1 ? unit.FocusY : unit.FocusX;
            const int16_t style = picture.DrawStyle();
            picture.SetDrawStyle(Surface::vbDot);
            picture.Line(-u, -v, -uf, -unit.FocusZ * UnitsPerFoot);
            picture.SetDrawStyle(style);
        });
    }
}
